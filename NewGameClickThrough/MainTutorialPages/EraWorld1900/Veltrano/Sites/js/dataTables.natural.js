// The 'natural' sort type of the report tables: texts are compared piece by piece,
// runs of digits as numbers, so "Model 9" comes before "Model 10" and "$1,250" after
// "$980". Thousands separators inside numbers and mark-up inside cells are ignored.
(function ($) {
  "use strict";

  function pieces(value) {
    var text = String(value === null || value === undefined ? "" : value)
      .replace(/<[^>]*>/g, "")
      .replace(/(\d),(?=\d{3}(\D|$))/g, "$1")
      .trim()
      .toLowerCase();
    var out = [];
    var re = /(-?\d+(?:\.\d+)?)|(\D+)/g;
    var m;
    while ((m = re.exec(text)) !== null) {
      if (m[1] !== undefined) {
        // A minus sign counts only at the start or after a currency sign.
        var before = text.slice(0, m.index).replace(/[$\s]/g, "");
        var num = parseFloat(m[1]);
        if (m[1].charAt(0) === "-" && before.length > 0) {
          out.push("-");
          num = -num;
        }
        out.push(num);
      } else {
        out.push(m[2]);
      }
    }
    return out;
  }

  function naturalCompare(a, b) {
    var x = pieces(a), y = pieces(b);
    for (var i = 0; i < Math.min(x.length, y.length); i++) {
      var p = x[i], q = y[i];
      if (typeof p === "number" && typeof q === "number") {
        if (p !== q) return p < q ? -1 : 1;
      } else {
        var s = String(p), t = String(q);
        if (s !== t) return s < t ? -1 : 1;
      }
    }
    return x.length - y.length;
  }

  $.fn.dataTable.ext.type.order["natural-asc"] = function (a, b) { return naturalCompare(a, b); };
  $.fn.dataTable.ext.type.order["natural-desc"] = function (a, b) { return naturalCompare(b, a); };
  window.naturalCompare = naturalCompare;
})(jQuery);
