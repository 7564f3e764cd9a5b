local count = 0
for y = 0, 199 do
  for x = 0, 299 do
    local cr = x * 0.01 - 2.0
    local ci = y * 0.01 - 1.0
    local zr, zi, it = 0.0, 0.0, 0
    while it < 200 and zr * zr + zi * zi <= 4.0 do
      local t = zr * zr - zi * zi + cr
      zi = 2.0 * zr * zi + ci
      zr = t
      it = it + 1
    end
    count = count + it
  end
end
print(count)
