<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME_NEUTRAL ZAVAVERUDIZ</source>
        <translation>ZavaveRudiz</translation>
    </message>
    <message>
        <source>VERSION_NAME ZAVAVERUDIZ</source>
        <translation>ZavaveRudiz Deutsch</translation>
    </message>
</context>
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>Video Quality Best</source>
        <translation>Beste Qualität</translation>
    </message>
</context>
</TS>
