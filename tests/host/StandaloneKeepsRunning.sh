#!/usr/bin/env bash
# The standalone application starts (under a virtual display, with no audio device) and is still
# running after a few seconds; then it is stopped.
set -u
app=$1
seconds=${2:-4}

"$app" &
pid=$!
sleep "$seconds"
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "the standalone application ended after less than $seconds s (exit code $?)"
  exit 1
fi
echo "the standalone application was still running after $seconds s"

kill -TERM "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
wait "$pid" 2>/dev/null
exit 0
