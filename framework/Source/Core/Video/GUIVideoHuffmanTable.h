// A complete one-pixel baseline JPEG image that holds the standard quantisation
// and Huffman tables. Reading its header before a frame installs those tables,
// so that frames which carry none of their own (the usual Motion-JPEG frame)
// can be decoded.
#ifndef GUIVIDEOHUFFMANTABLE_H
#define GUIVIDEOHUFFMANTABLE_H

extern const unsigned char huffman2_jpg[];
extern const unsigned huffman2_jpg_len;

#endif
