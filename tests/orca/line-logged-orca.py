# line-logged-orca.py ORCA LOG [ORCA OPTIONS...]
# Runs Debian's Orca with its debug log at LOG written line by line instead of
# in blocks, so that a test reads each spoken line as it is said. Orca refuses
# to start while any other process of the user is named orca, anywhere on the
# machine; this one has an X server, a D-Bus session and a speech-dispatcher
# of its own, so only an Orca in its own process group counts, and tests on
# other displays may run their Orca beside it.
import builtins
import os
import runpy
import subprocess
import sys

orca = sys.argv[1]
log = sys.argv[2]
real_open = builtins.open


def open_log_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


class OwnGroupPopen(subprocess.Popen):
    """Orca's look for other Orcas (pgrep -u UID -x orca), narrowed to this process group."""

    def __init__(self, args, *more, **options):
        if isinstance(args, str) and args.startswith("pgrep -u ") and args.endswith(" -x orca"):
            args += " -g 0"
        super().__init__(args, *more, **options)


os.setpgid(0, 0)
subprocess.Popen = OwnGroupPopen
builtins.open = open_log_line_buffered
sys.argv = ["orca", "--debug-file=" + log] + sys.argv[3:]
runpy.run_path(orca, run_name="__main__")
