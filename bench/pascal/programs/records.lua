local bodies = {}
for i = 0, 999 do
  bodies[i] = {x = i + 0.0, y = 1000.0 - i, vx = 1.0, vy = -0.5, hits = 0}
end
for step = 1, 1000 do
  for i = 0, 999 do
    local b = bodies[i]
    b.x = b.x + b.vx
    b.y = b.y + b.vy
    if b.x > 1000.0 then
      b.vx = -b.vx
      b.hits = b.hits + 1
    end
    if b.x < 0.0 then
      b.vx = -b.vx
    end
  end
end
local total, sum = 0, 0.0
for i = 0, 999 do
  total = total + bodies[i].hits
  sum = sum + bodies[i].x + bodies[i].y
end
print(total .. " " .. string.format("%.15g", sum))
