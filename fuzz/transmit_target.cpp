// The transmit reader. The input is a stream without its text header; each edge of its bodies is made into the curve
// that a drawing would get.
#include <cstddef>
#include <cstdint>
#include <string>

#include "nx/reader/edge_curve.h"
#include "support/kernel_scope.h"

namespace ostrel::fuzz {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream = ByteView(std::span(data, size)).text();
  test::KernelScope kernel;
  kernel.config->xmt.read_spline_crv = 1;
  kernel.config->xmt.trimmed_curve = 1;
  kernel.ReceiveFile(stream.starts_with('T') ? "body.x_t" : "body.x_b",
                     ByteView(test::TransmitTextHeader().append(stream)).Copy());

  for (std::size_t i = 0; i < kernel.session->bodies.size(); ++i) {
    const PK_ENTITY_t body = kernel.session->bodies[i];
    const PK_ENTITY_t placement = kernel.session->placements[i];
    if (placement != PK_ENTITY_null) PK_BODY_transform(body, placement);
    for (const PK_ENTITY_t edge : PK_BODY_ask_edges(body).value) {
      UgComponentInstance reference;
      ResolveUgEdgeCurve(reference, edge, 1);
    }
  }
  return 0;
}

}  // namespace ostrel::fuzz
