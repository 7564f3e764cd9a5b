def main():
    s = ''
    n = 0
    for i in range(1, 1000001):
        s = s + str(i % 10)
        if s[len(s) - 1] == '7':
            n = n + 1
    print(str(len(s)) + ' ' + str(n))
main()
