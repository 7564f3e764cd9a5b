local N = 1000000
local flags = {}
local count = 0
for i = 1, N do
  flags[i] = false
end
for pass = 1, 3 do
  for i = 2, N do
    flags[i] = true
  end
  count = 0
  for i = 2, N do
    if flags[i] then
      count = count + 1
      local j = i + i
      while j <= N do
        flags[j] = false
        j = j + i
      end
    end
  end
end
print(count)
