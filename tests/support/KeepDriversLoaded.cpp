// The graphics driver keeps a few blocks in its globals for good. Once it is unloaded they would count as leaks, and
// with no library left to name, a suppression could not tell them from the game's.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
