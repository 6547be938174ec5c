#pragma once

#include "HAL/Platform.h"

// Channel and response numbers match the engine's collision channel and response enums.
namespace PhysChannel
{
	constexpr int32 Count = 32;
	constexpr uint8 WorldStatic = 0;
	constexpr uint8 WorldDynamic = 1;
	constexpr uint8 Pawn = 2;
	constexpr uint8 Visibility = 3;
	constexpr uint8 Camera = 4;
	constexpr uint8 PhysicsBody = 5;
	constexpr uint8 Vehicle = 6;
	constexpr uint8 Destructible = 7;
	constexpr uint8 GameChannel1 = 14;
}

namespace PhysResponse
{
	constexpr uint8 Ignore = 0;
	constexpr uint8 Overlap = 1;
	constexpr uint8 Block = 2;
}

// One response per channel, as a body or a query declares them.
struct FPhysResponses
{
	uint8 Responses[PhysChannel::Count];

	explicit FPhysResponses(uint8 InAll = PhysResponse::Block) { SetAll(InAll); }

	void SetAll(uint8 Response)
	{
		for (uint8& Value : Responses)
		{
			Value = Response;
		}
	}
	void Set(uint8 Channel, uint8 Response);
	uint8 Get(uint8 Channel) const { return Channel < PhysChannel::Count ? Responses[Channel] : PhysResponse::Ignore; }
};

// Which kinds of query a body answers (bits of FPhysFilter::QueryKinds). The triangles of a mesh
// that also has simple shapes answer complex queries only and those shapes simple queries only;
// every other body answers both.
namespace PhysQueryKind
{
	constexpr uint8 Simple = 1u << 0;
	constexpr uint8 Complex = 1u << 1;
	constexpr uint8 Both = Simple | Complex;
}

// How a body takes part in queries and in the simulation.
struct FPhysFilter
{
	uint8 ObjectChannel = PhysChannel::WorldStatic;
	FPhysResponses Responses;
	bool bQueryEnabled = true;
	bool bPhysicsEnabled = true;
	uint8 QueryKinds = PhysQueryKind::Both;

	bool AnswersQuery(bool bTraceComplex) const { return (QueryKinds & (bTraceComplex ? PhysQueryKind::Complex : PhysQueryKind::Simple)) != 0; }
};
