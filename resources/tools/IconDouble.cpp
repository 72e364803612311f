// Build tool: writes a picture at twice its size, each pixel a 2 x 2 block,
// so the 16 x 16 icon set gives the 32 x 32 action pictures without blur.
// Usage: IconDouble <source.png> <target.png>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: IconDouble <source.png> <target.png>\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "IconDouble: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage doubled = source.convertToFormat(QImage::Format_ARGB32)
                               .scaled(source.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!doubled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "IconDouble: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
