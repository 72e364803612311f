// OpenCL program of the pixel engine. The host prepends its defines and
// uploads MP_Params byte for byte as struct Params.
