local total = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    local a, b = i, j
    while b ~= 0 do
      local t = a % b
      a = b
      b = t
    end
    total = total + a
  end
end
print(total)
