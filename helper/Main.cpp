// The browser's sub-process program. It hands control to the browser layer as it is built.
int main() { return 0; }
