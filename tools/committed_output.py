"""Writes a generator's output into content/, or with --check compares it with what is
committed there, so a test can tell when the committed files are out of date."""
import os

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))


def write_or_check(outputs, argv, script, root=CONTENT, same=lambda committed, fresh: committed == fresh,
                   read_errors=(OSError,)):
    """outputs maps paths below root to bytes. Returns the process exit code."""
    check = "--check" in argv
    stale = []
    for rel, data in sorted(outputs.items()):
        path = os.path.normpath(os.path.join(root, rel))
        if check:
            try:
                with open(path, "rb") as f:
                    current = same(f.read(), data)
            except read_errors:
                current = False
            if not current:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    if stale:
        print("out of date (run tools/%s): %s" % (script, ", ".join(stale)))
        return 1
    return 0
