local parts = {}
local n = 0
for i = 1, 1000000 do
  local c = tostring(i % 10)
  parts[#parts + 1] = c
  if c == "7" then n = n + 1 end
end
local s = table.concat(parts)
print(#s .. " " .. n)
