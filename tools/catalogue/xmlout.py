"""XML text helpers that write files the way the mod tools do: declaration,
four-space indentation, self-closing empty elements, reals with six significant
digits."""


def real(value):
    """A real number with at most six significant digits, trailing zeros dropped."""
    text = "%g" % value
    return "0" if text == "-0" else text


def escape(text, quote=True):
    """Escapes the characters XML needs escaped in attribute values or text."""
    text = str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return text.replace('"', "&quot;") if quote else text


def value(v):
    """Formats one attribute value: ints in decimal, floats as reals, texts as they are."""
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        return real(v)
    return str(v)


def element(name, attributes, depth, text=None):
    """One element on one line: attributes in the given order, optional text content."""
    attrs = "".join(' %s="%s"' % (k, escape(value(v))) for k, v in attributes)
    pad = "    " * depth
    if text is None:
        return "%s<%s%s/>\n" % (pad, name, attrs)
    return "%s<%s%s>%s</%s>\n" % (pad, name, attrs, escape(text, quote=False), name)


def document(root, body_lines):
    """A whole document: declaration, the root element and its indented content."""
    head = '<?xml version="1.0" encoding="UTF-8"?>\n'
    if not body_lines:
        return head + "<%s/>\n" % root
    return head + "<%s>\n%s</%s>\n" % (root, "".join(body_lines), root)


def section(name, lines, depth=1):
    """A section element holding child lines; empty sections are written self-closed."""
    pad = "    " * depth
    if not lines:
        return ["%s<%s/>\n" % (pad, name)]
    return ["%s<%s>\n" % (pad, name)] + lines + ["%s</%s>\n" % (pad, name)]
