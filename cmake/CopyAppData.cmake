# Copies the data folder into the application folder, leaving out the
# translation sources and their list of texts both languages share.
# Run as: cmake -DSOURCE=<data> -DDESTINATION=<bin> -P CopyAppData.cmake
file(MAKE_DIRECTORY ${SOURCE} ${DESTINATION})
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION} PATTERN "*.ts" EXCLUDE
     PATTERN "same_in_german_and_english.txt" EXCLUDE)
