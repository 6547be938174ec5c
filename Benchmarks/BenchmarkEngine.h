#pragma once

// What the engine-level benchmark programs share: one engine booted on an empty map, and solid
// shapes spawned into its world at run time.

#include <benchmark/benchmark.h>

#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Templates/Function.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace BenchmarkEngine
{
// One engine for the program, on an empty map; the program's main calls Exit before static destruction.
inline FEngineLoop& BootEngine()
{
	static FEngineLoop Loop;
	if (!Loop.IsPreInitialized())
	{
		Loop.PreInit(TEXT("-map=/Temp/Benchmark"));
		Loop.Init();
	}
	return Loop;
}

// A benchmark program's main: runs the benchmarks, then shuts the engine down before static
// destruction begins. Boot is the program's own engine start-up.
inline int RunBenchmarks(int ArgC, char** ArgV, FEngineLoop& (*Boot)() = &BootEngine)
{
	benchmark::Initialize(&ArgC, ArgV);
	if (benchmark::ReportUnrecognizedArguments(ArgC, ArgV))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	Boot().Exit();
	return 0;
}

// An actor whose root is Shape (a new, unregistered primitive of the actor), placed at Center.
inline AActor* SpawnShapeActor(UWorld* World, const FVector& Center, TFunctionRef<UShapeComponent*(AActor&)> MakeShape, FName ProfileName)
{
	AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Center, nullptr);
	if (Actor == nullptr)
	{
		return nullptr;
	}
	UShapeComponent* Shape = MakeShape(*Actor);
	Shape->SetCollisionProfileName(ProfileName);
	Actor->SetRootComponent(Shape);
	Shape->SetWorldLocation(Center);
	Shape->RegisterComponent();
	return Actor;
}

// A static blocking box.
inline AActor* SpawnBlock(UWorld* World, const FVector& Center, const FVector& Extent, FName ProfileName = FName(TEXT("BlockAll")))
{
	return SpawnShapeActor(World, Center, [&Extent](AActor& Owner) -> UShapeComponent* {
		UBoxComponent* Box = NewObject<UBoxComponent>(&Owner, TEXT("Box"));
		Box->SetBoxExtent(Extent);
		return Box;
	}, ProfileName);
}

// A blocking sphere.
inline AActor* SpawnBall(UWorld* World, const FVector& Center, float Radius, FName ProfileName = FName(TEXT("BlockAll")))
{
	return SpawnShapeActor(World, Center, [Radius](AActor& Owner) -> UShapeComponent* {
		USphereComponent* Sphere = NewObject<USphereComponent>(&Owner, TEXT("Sphere"));
		Sphere->SetSphereRadius(Radius);
		return Sphere;
	}, ProfileName);
}
}
