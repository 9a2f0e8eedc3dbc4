/*
 * Builds one product structure on first use and hands out holders that point into it. The
 * structure, the element holders and the entry pointers sit in one static object, so the pointers
 * stay valid between calls.
 */
#include "support/ValueTypeSamples.h"

#include <memory>

#include "support/Geometry.h"
#include "support/ProductStructureBuilder.h"

namespace samples {

namespace {

constexpr std::size_t kCount = 16;

struct World {
  std::unique_ptr<VizBridgeZolQex::VizProductStructure> productStructure;
  std::vector<Tarv::Qex::VizElementHolder> elements;
  std::vector<VizBridgeZolQex::VizPSEntry*> entries;
};

World Build() {
  World world;
  support::ProductStructureBuilder builder;
  builder.ProductName(L"Samples").Root(L"Top").Id(1);
  for (std::size_t i = 0; i < kCount; ++i) builder.Child(L"Item" + std::to_wstring(i)).Id(10 + i).Viz(1).Up();
  auto& viz = builder.VizContainer(1);
  auto& pmi = builder.PMIContainer(2);
  for (std::size_t i = 0; i < kCount; ++i) {
    // Even numbers give meshes, odd ones wires: i = 3 is a wire from the origin to (1, 1, 3) made
    // with the number 103.
    if (i % 2 == 0)
      world.elements.emplace_back(viz.AddMesh(support::SquareMesh(0, 0, 1, 1, double(i), 100 + i)), &viz);
    else
      world.elements.emplace_back(pmi.AddMRBDWWire(support::LineWire({0, 0, 0}, {1, 1, double(i)}, 100 + i)), &pmi);
    world.entries.push_back(builder.Entry(L"Item" + std::to_wstring(i)));
  }
  world.productStructure = builder.Build();
  return world;
}

const World& TheWorld() {
  static const World world = Build();
  return world;
}

}  // namespace

// The index wraps at 16, so 17 gives the same element as 1; holders are distinct only for numbers
// less than 16 apart.
Tarv::Qex::VizElementHolder Element(std::size_t n) { return TheWorld().elements[n % kCount]; }

Tarv::Qex::VizInstanceHolder Instance(std::size_t n, std::vector<std::wstring> path) {
  Tarv::Qex::VizInstanceHolder holder(TheWorld().entries[n % kCount], TheWorld().productStructure.get());
  holder.path = std::move(path);
  return holder;
}

}  // namespace samples
