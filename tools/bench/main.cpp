// Does nothing and returns 0, as `main` does when it reaches its end.
int main() {}
