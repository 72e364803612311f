<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME_NEUTRAL ZAVAVERUDIZ</source>
        <translation>ZavaveRudiz</translation>
    </message>
    <message>
        <source>VERSION_NAME ZAVAVERUDIZ</source>
        <translation>ZavaveRudiz English</translation>
    </message>
</context>
</TS>
