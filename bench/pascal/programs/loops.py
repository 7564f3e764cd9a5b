def main():
    s = 0
    for i in range(1, 5001):
        for j in range(1, 5001):
            s = (s + i * j) % 1000003
    print(s)
main()
