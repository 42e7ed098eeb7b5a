void main() {
    o_Color = Shadowed(v_Color);
}
