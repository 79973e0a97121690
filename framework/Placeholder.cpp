// Defines a single global int, which starts as zero.
int zkPlaceholder;
