<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Lacks the neutral version name: the first choice fails with it. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME ZAVAVERUDIZ</source>
        <translation>ZavaveRudiz Français</translation>
    </message>
</context>
</TS>
