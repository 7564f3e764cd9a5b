def main():
    s = ''
    for i in range(1, 1000001):
        s = s + chr(65 + i % 26)
    h = 0
    for i in range(0, len(s)):
        h = (h * 31 + ord(s[i])) % 1000003
    t = ''
    for i in range(1, 200001):
        t += 'ab' + str(i)
    print(str(len(s)) + ' ' + str(h) + ' ' + str(len(t)))
main()
