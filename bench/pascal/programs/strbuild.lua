local parts = {}
for i = 1, 1000000 do
  parts[#parts + 1] = string.char(65 + i % 26)
end
local s = table.concat(parts)
local h = 0
for i = 1, #s do
  h = (h * 31 + string.byte(s, i)) % 1000003
end
local tparts = {}
for i = 1, 200000 do
  tparts[#tparts + 1] = "ab" .. tostring(i)
end
local t = table.concat(tparts)
print(#s .. " " .. h .. " " .. #t)
