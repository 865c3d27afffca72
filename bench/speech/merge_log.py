"""Prints the steps and what was said after each, with the time from the step and each utterance's length as
rendered (cut short when the next one started before it ended); then, for each heading ("# ..."), the seconds of
speech heard from it to the next heading, all of it and the game's report alone (Orca's "notification" utterance
and the sentences it splits off after it, which start with a space).
Usage: merge_log.py STEPS_TSV SPEECH_TSV START_TIME"""
import sys

steps = [(float(t), s) for t, s in (line.rstrip("\n").split("\t", 1) for line in open(sys.argv[1]) if line.strip())]
speech = []
for line in open(sys.argv[2]):
    if line.strip():
        t, seconds, text = line.rstrip("\n").split("\t", 2)
        speech.append((float(t), float(seconds), text))
start = float(sys.argv[3])
events = sorted([(t, 0, s) for t, s in steps] + [(t, 1, (d, x)) for t, d, x in speech])
last_step = start
total = 0.0
per_heading = []
in_report = False
for i, (t, kind, what) in enumerate(events):
    if kind == 0:
        last_step = t
        print("%7.2f  %s" % (t - start, what))
        if what.startswith("#"):
            per_heading.append([what[1:].strip(), 0.0, 0.0])
        continue
    if t < start:
        continue
    seconds, text = what
    later = [e[0] for e in events[i + 1:] if e[1] == 1]
    heard = min(seconds, later[0] - t) if later else seconds
    total += heard
    in_report = text.startswith("notification ") or (in_report and text.startswith(" "))
    if per_heading:
        per_heading[-1][1] += heard
        per_heading[-1][2] += heard if in_report else 0.0
    print("%7.2f    +%.2f s  %.2f s%s  %s" % (t - start, t - last_step, heard, "" if heard >= seconds - 0.05 else " (cut from %.2f)" % seconds, text))
print("speech heard after the start: %.1f s" % total)
print("%8s %8s  %s" % ("heard", "report", "heading"))
for name, seconds, report in per_heading:
    print("%7.2fs %7.2fs  %s" % (seconds, report, name))
