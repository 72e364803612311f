<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Makes edges crisp.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Compresses the dynamics.</translation>
    </message>
</context>
</TS>
