local a = {}
local n = 1000000
local function quicksort(lo, hi)
  local i, j = lo, hi
  local pivot = a[(lo + hi) // 2]
  while i <= j do
    while a[i] < pivot do i = i + 1 end
    while a[j] > pivot do j = j - 1 end
    if i <= j then
      a[i], a[j] = a[j], a[i]
      i = i + 1
      j = j - 1
    end
  end
  if lo < j then quicksort(lo, j) end
  if i < hi then quicksort(i, hi) end
end
local seed = 12345
for i = 0, n - 1 do
  seed = (seed * 1103 + 12345) % 65536
  a[i] = seed
end
quicksort(0, n - 1)
for i = 1, n - 1 do
  if a[i - 1] > a[i] then print("unsorted") end
end
print(a[0] .. " " .. a[n // 2] .. " " .. a[n - 1])
