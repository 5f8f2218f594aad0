"""The tests' python3 runs, served by one interpreter per test binary (ProcesPython.h).

Starting python3 and importing python3-dbf costs more than most of the tests' scripts themselves,
and a binary runs hundreds of them. This interpreter imports the modules once and forks a child
per run: the child gets the run's command line, environment and folder, its own standard
output and error (files handed back whole) and an empty input, and ends as python3 would have
(the code of SystemExit, 1 and the traceback for an exception), so the run sees what a fresh
python3 shows it.

Requests and answers on the interpreter's input and output: a 4-byte big-endian length, then
that many bytes of JSON.  Request: {"args": [python3's arguments], "cwd": folder, "env": {...}}.
Answer: {"code": exit code (-1: ended by a signal), "out": base64, "err": base64}.
"""
import os

# The test binary's open files (its engines' lock files among them) are not this long-lived
# process's to hold: only the request, answer and error channels stay.
os.closerange(3, os.sysconf("SC_OPEN_MAX"))

import base64  # noqa: E402
import json  # noqa: E402
import runpy  # noqa: E402
import struct  # noqa: E402
import sys  # noqa: E402
import tempfile  # noqa: E402
import traceback  # noqa: E402
import warnings  # noqa: E402

# What the scripts import, loaded once for all the children (python3-dbf warns as it loads).
with warnings.catch_warnings():
    warnings.simplefilter("ignore")
    try:
        import dbf  # noqa: F401
    except ImportError:
        pass
    import datetime  # noqa: F401
    import zlib  # noqa: F401


def read_exact(stream, size):
    data = b""
    while len(data) < size:
        chunk = stream.read(size - len(data))
        if not chunk:
            return None
        data += chunk
    return data


def run_python_args(args):
    """Runs python3's command line (options -W, -u, -B, -E, -s; then -c code or a script)."""
    i = 0
    while i < len(args) and args[i].startswith("-") and args[i] != "-c" and args[i] != "-":
        option = args[i]
        if option == "-W":
            warnings.simplefilter(args[i + 1]) if ":" not in args[i + 1] else warnings.filterwarnings(args[i + 1])
            i += 2
            continue
        if option.startswith("-W"):
            warnings.simplefilter(option[2:])
        i += 1
    if i < len(args) and args[i] == "-c":
        code = args[i + 1]
        sys.argv = ["-c"] + args[i + 2:]
        sys.path[0] = ""
        globals_ = {"__name__": "__main__", "__builtins__": __builtins__}
        exec(compile(code, "<string>", "exec"), globals_)
        return
    script = args[i]
    sys.argv = [script] + args[i + 1:]
    sys.path[0] = os.path.dirname(os.path.abspath(script))
    runpy.run_path(script, run_name="__main__")


def child(request, out_path, err_path):
    null = os.open(os.devnull, os.O_RDONLY)
    os.dup2(null, 0)
    os.dup2(os.open(out_path, os.O_WRONLY), 1)
    os.dup2(os.open(err_path, os.O_WRONLY), 2)
    sys.stdin = open(0, "r", closefd=False)
    sys.stdout = open(1, "w", closefd=False)
    sys.stderr = open(2, "w", closefd=False)
    code = 0
    try:
        os.environ.clear()
        os.environ.update(request["env"])
        os.chdir(request["cwd"])
        run_python_args(request["args"])
    except SystemExit as end:
        if end.code is None:
            code = 0
        elif isinstance(end.code, int):
            code = end.code
        else:
            print(end.code, file=sys.stderr)
            code = 1
    except BaseException:  # noqa: B036 - python3 reports every exception and ends with 1
        traceback.print_exc()
        code = 1
    try:
        sys.stdout.flush()
        sys.stderr.flush()
    except Exception:
        pass
    os._exit(code & 0xFF)


def serve():
    requests = os.fdopen(os.dup(0), "rb", buffering=0)
    answers = os.fdopen(os.dup(1), "wb", buffering=0)
    # Nothing the children or this process print reaches the answers' channel.
    os.dup2(2, 1)
    while True:
        header = read_exact(requests, 4)
        if header is None:
            return
        request = json.loads(read_exact(requests, struct.unpack(">I", header)[0]))
        with tempfile.NamedTemporaryFile(prefix="taxora-py-out-") as out, \
                tempfile.NamedTemporaryFile(prefix="taxora-py-err-") as err:
            pid = os.fork()
            if pid == 0:
                requests.close()
                answers.close()
                child(request, out.name, err.name)
            _, status = os.waitpid(pid, 0)
            code = os.waitstatus_to_exitcode(status)
            answer = json.dumps({
                "code": code if code >= 0 else -1,
                "out": base64.b64encode(open(out.name, "rb").read()).decode(),
                "err": base64.b64encode(open(err.name, "rb").read()).decode(),
            }).encode()
        answers.write(struct.pack(">I", len(answer)) + answer)


if __name__ == "__main__":
    serve()
