#pragma once

// USoundCue: waves combined by a small node graph (pick one at random, mix, play one after
// another, loop, delay). Its duration follows from the graph: the longest branch of a random or
// mix node, the sum of a sequence, the longest delay plus what follows it, and looping for ever.

#include "CoreMinimal.h"
#include "Sound/SoundBase.h"

#include "SoundCue.generated.h"

class USoundWave;

enum class ESoundCueNodeKind : uint8
{
	WavePlayer,
	Random,
	Mixer,
	Concatenator,
	Looping,
	Delay,
};

// One node of a cue's graph.
struct FSoundCueNode
{
	ESoundCueNodeKind Kind = ESoundCueNodeKind::WavePlayer;
	// WavePlayer: the wave it plays.
	USoundWave* SoundWave = nullptr;
	// Delay: the longest wait before its child starts.
	float DelayMax = 0.0f;
	TArray<FSoundCueNode> Children;

	// Seconds this node plays for (INDEFINITELY_LOOPING_DURATION when it never ends).
	float GetDuration() const;
};

UCLASS(BlueprintType)
class USoundCue : public USoundBase
{
	GENERATED_BODY()

public:
	USoundCue(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float GetDuration() const override;
	float GetVolumeMultiplier() const override { return VolumeMultiplier; }
	float GetPitchMultiplier() const override { return PitchMultiplier; }

	// Replaces the graph and works out the duration from it.
	void SetFirstNode(const FSoundCueNode& InFirstNode);
	const FSoundCueNode& GetFirstNode() const { return FirstNode; }

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Sound")
	float VolumeMultiplier = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Sound")
	float PitchMultiplier = 1.0f;

	// Every wave the graph plays, so they stay referenced.
	UPROPERTY(VisibleAnywhere, Category = "Sound")
	TArray<TObjectPtr<USoundWave>> Waves;

private:
	FSoundCueNode FirstNode;
	bool bHasGraph = false;
};
