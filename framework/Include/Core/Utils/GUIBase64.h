// Base64 decoding of the standard alphabet (A-Z, a-z, 0-9, "+", "/").
#ifndef GUIBASE64_H
#define GUIBASE64_H

class CGUIBase64
{
public:
    // Decodes the NUL-terminated text into at most uiBufLen bytes. "=" or the
    // end of the text ends the input; the result is the number of bytes written
    // (bytes beyond the buffer are decoded and dropped). Any other character
    // outside the alphabet gives -1, with the bytes decoded so far left in the
    // buffer.
    static int Decode(unsigned char* pubBuf, unsigned int uiBufLen, const char* pcIn);

private:
    // Values of the characters "+" (43) to "z" (122); 255 marks characters that
    // are not part of the alphabet.
    static const unsigned char sc_map[80];
};

#endif
