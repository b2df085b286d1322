#pragma once
// Pictures in large pages. Every picture's pixels are fresh memory: the decoded surfaces, the
// software renderer's copies of them, the screen and the screenshot's buffers, some 35 MB at
// the first frame. The kernel hands fresh memory out 4 KB at a time, one page fault each,
// which on a virtual machine cost more than all the decoding; in 2 MB pages it takes 512
// times fewer. So SDL's allocations of a megabyte or more come from their own mapping that
// the kernel is asked to back with large pages (where it has them: otherwise nothing
// changes), and freed ones are kept a while for the next; smaller ones go to the C library
// as before.
namespace engine {

// Installs the allocator as SDL's. Call before anything else of SDL: a block SDL allocated
// before stays the C library's and is still freed there.
void UseLargePagesForPictures();

}  // namespace engine
