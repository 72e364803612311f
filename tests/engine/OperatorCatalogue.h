#pragma once
// Reads the compiled-in operator catalogue: per kernel its operator's
// attributes and parameter elements in record order, and how many entries
// name that kernel.
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Outside any namespace, as the resource initialiser requires.
inline void loadCatalogueResources() { Q_INIT_RESOURCE(resources); }

struct CatalogueElement
{
    std::string tag;
    std::map<std::string, std::string> attributes;
};

struct CatalogueOperator
{
    std::map<std::string, std::string> attributes;
    std::vector<CatalogueElement> elements;
    int entries = 0; // operators of the catalogue that name this kernel
};

inline std::map<std::string, CatalogueOperator> readCatalogue()
{
    loadCatalogueResources();
    QFile file(":/operators/PPOperators.xml");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<std::string, CatalogueOperator> ops;
    CatalogueOperator* current = nullptr;
    auto attributesOf = [&xml] {
        std::map<std::string, std::string> a;
        for (const QXmlStreamAttribute& at : xml.attributes())
            a[at.name().toString().toStdString()] = at.value().toString().toStdString();
        return a;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const std::string tag = xml.name().toString().toStdString();
        if (tag == "operator") {
            CatalogueOperator op{attributesOf(), {}, 0};
            CatalogueOperator& slot = ops[op.attributes["kernel"]];
            op.entries = slot.entries + 1;
            current = &(slot = op);
        } else if (current) {
            current->elements.push_back({tag, attributesOf()});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return ops;
}
