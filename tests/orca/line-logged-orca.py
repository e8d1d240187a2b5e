# line-logged-orca.py ORCA LOG [ORCA OPTIONS...]
# Runs Debian's Orca unchanged, with its debug log at LOG written line by line
# instead of in blocks, so that a test reads each spoken line as it is said.
import builtins
import runpy
import sys

orca = sys.argv[1]
log = sys.argv[2]
real_open = builtins.open


def open_log_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = open_log_line_buffered
sys.argv = ["orca", "--debug-file=" + log] + sys.argv[3:]
runpy.run_path(orca, run_name="__main__")
