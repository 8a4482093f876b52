#pragma once
// Standard input, output and error made ready before anything is read or
// written.
namespace tirvalo::cli {

// A closed standard output would be taken by the next file opened; it is
// held by a descriptor that cannot be written, so writing fails as it should.
// Where the system translates line ends, the streams pass bytes unchanged.
void PrepareStandardStreams();

}  // namespace tirvalo::cli
