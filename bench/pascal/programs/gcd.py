def main():
    total = 0
    for i in range(1, 1001):
        for j in range(1, 1001):
            a = i
            b = j
            while b != 0:
                t = a % b
                a = b
                b = t
            total = total + a
    print(total)
main()
