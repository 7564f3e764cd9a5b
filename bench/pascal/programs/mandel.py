def main():
    count = 0
    for y in range(0, 200):
        for x in range(0, 300):
            cr = x * 0.01 - 2.0
            ci = y * 0.01 - 1.0
            zr = 0.0
            zi = 0.0
            it = 0
            while it < 200 and zr * zr + zi * zi <= 4.0:
                t = zr * zr - zi * zi + cr
                zi = 2.0 * zr * zi + ci
                zr = t
                it = it + 1
            count = count + it
    print(count)
main()
