// Entry of the game program. The framework start-up lands here as it is built.
int main() { return 0; }
