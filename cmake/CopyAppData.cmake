# Copies the data folder into the application folder, leaving out the
# translation sources. Run as: cmake -DSOURCE=<data> -DDESTINATION=<bin> -P CopyAppData.cmake
file(MAKE_DIRECTORY ${SOURCE} ${DESTINATION})
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION} PATTERN "*.ts" EXCLUDE)
