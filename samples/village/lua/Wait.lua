-- Lets a coroutine wait for a callback: `start` is given the function to be called, whose argument is the result.
return function(start)
  local done, result = false, nil
  start(function(answer) done, result = true, answer end)
  while not done do coroutine.step() end
  return result
end
