class Body:
    __slots__ = ('x', 'y', 'vx', 'vy', 'hits')

    def __init__(self, x, y):
        self.x = x
        self.y = y
        self.vx = 1.0
        self.vy = -0.5
        self.hits = 0


def main():
    bodies = [Body(float(i), 1000.0 - i) for i in range(1000)]
    for step in range(1000):
        for b in bodies:
            b.x = b.x + b.vx
            b.y = b.y + b.vy
            if b.x > 1000.0:
                b.vx = -b.vx
                b.hits = b.hits + 1
            if b.x < 0.0:
                b.vx = -b.vx
    total = 0
    s = 0.0
    for b in bodies:
        total = total + b.hits
        s = s + b.x + b.y
    print(str(total) + ' ' + repr(s))
main()
