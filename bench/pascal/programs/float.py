def main():
    total = 0.0
    x = 0.0
    for i in range(1, 10000001):
        x = x + 0.5
        total = total + x * 1.0001 / (i + 1.0)
    print(total)
main()
