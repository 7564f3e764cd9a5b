import sys
sys.setrecursionlimit(100000)
a = []
def quicksort(lo, hi):
    i = lo
    j = hi
    pivot = a[(lo + hi) // 2]
    while i <= j:
        while a[i] < pivot:
            i += 1
        while a[j] > pivot:
            j -= 1
        if i <= j:
            a[i], a[j] = a[j], a[i]
            i += 1
            j -= 1
    if lo < j:
        quicksort(lo, j)
    if i < hi:
        quicksort(i, hi)
def main():
    n = 1000000
    seed = 12345
    for i in range(n):
        seed = (seed * 1103 + 12345) % 65536
        a.append(seed)
    quicksort(0, n - 1)
    for i in range(1, n):
        if a[i - 1] > a[i]:
            print("unsorted")
    print(str(a[0]) + " " + str(a[n // 2]) + " " + str(a[n - 1]))
main()
