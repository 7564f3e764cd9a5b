def main():
    n = 1000000
    flags = [False] * (n + 1)
    count = 0
    for p in range(3):
        for i in range(2, n + 1):
            flags[i] = True
        count = 0
        for i in range(2, n + 1):
            if flags[i]:
                count = count + 1
                j = i + i
                while j <= n:
                    flags[j] = False
                    j = j + i
    print(count)
main()
