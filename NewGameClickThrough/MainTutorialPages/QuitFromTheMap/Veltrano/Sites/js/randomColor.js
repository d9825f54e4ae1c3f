// randomColor(alpha): a colour for one chart entry, as "rgba(r, g, b, alpha)". Hues
// step round the colour wheel by the golden angle from a random start, so the entries
// of one chart stay easy to tell apart.
(function () {
  "use strict";
  var hue = Math.random() * 360;

  function channel(n, h, s, l) {
    var k = (n + h / 30) % 12;
    var a = s * Math.min(l, 1 - l);
    return Math.round(255 * (l - a * Math.max(-1, Math.min(k - 3, 9 - k, 1))));
  }

  window.randomColor = function (alpha) {
    hue = (hue + 137.508) % 360;
    var a = (alpha === undefined || alpha === null || isNaN(alpha)) ? 1 : Math.max(0, Math.min(1, Number(alpha)));
    return "rgba(" + channel(0, hue, 0.65, 0.5) + ", " + channel(8, hue, 0.65, 0.5) + ", " +
           channel(4, hue, 0.65, 0.5) + ", " + a + ")";
  };
})();
