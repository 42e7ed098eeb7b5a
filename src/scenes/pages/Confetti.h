#pragma once

class Widget;
class cUiConfetti;

/// A burst of confetti over the middle of `parent`, in every theme. It starts disabled.
cUiConfetti& AddConfetti(const Widget& parent);
