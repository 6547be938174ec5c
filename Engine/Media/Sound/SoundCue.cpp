/*
 * Works out a cue's duration and the waves it uses by walking its node tree. SetFirstNode copies
 * the tree and refreshes both from it. Until then the cue reports its stored Duration.
 */
#include "Sound/SoundCue.h"

#include "Sound/SoundWave.h"

namespace SoundCuePrivate
{
void GatherWaves(const FSoundCueNode& Node, TArray<TObjectPtr<USoundWave>>& OutWaves)
{
	// A wave used by several nodes is listed once, in depth-first order.
	if (Node.SoundWave && !OutWaves.Contains(Node.SoundWave))
	{
		OutWaves.Add(Node.SoundWave);
	}
	for (const FSoundCueNode& Child : Node.Children)
	{
		GatherWaves(Child, OutWaves);
	}
}
}

float FSoundCueNode::GetDuration() const
{
	// What the node plays for, from its kind and its children's durations.
	float Longest = 0.0f;
	float Sum = 0.0f;
	for (const FSoundCueNode& Child : Children)
	{
		const float ChildDuration = Child.GetDuration();
		Longest = FMath::Max(Longest, ChildDuration);
		Sum += ChildDuration;
	}
	switch (Kind)
	{
	case ESoundCueNodeKind::WavePlayer:
		return SoundWave ? SoundWave->GetDuration() : 0.0f;
	case ESoundCueNodeKind::Looping:
		return Children.Num() > 0 ? INDEFINITELY_LOOPING_DURATION : 0.0f;
	case ESoundCueNodeKind::Concatenator:
		// Capped at the looping value: a 3 second child followed by a looping one gives 10000, not
		// 10003.
		return FMath::Min(Sum, INDEFINITELY_LOOPING_DURATION);
	case ESoundCueNodeKind::Delay:
		// A 0.5 second delay over a 2 second child lasts 2.5; a looping child stays exactly at the
		// looping value.
		return Longest >= INDEFINITELY_LOOPING_DURATION ? INDEFINITELY_LOOPING_DURATION : DelayMax + Longest;
	case ESoundCueNodeKind::Random:
	case ESoundCueNodeKind::Mixer:
	default:
		return Longest;
	}
}

USoundCue::USoundCue(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float USoundCue::GetDuration() const
{
	return bHasGraph ? FirstNode.GetDuration() : Duration;
}

void USoundCue::SetFirstNode(const FSoundCueNode& InFirstNode)
{
	FirstNode = InFirstNode;
	bHasGraph = true;
	Waves.Reset();
	SoundCuePrivate::GatherWaves(FirstNode, Waves);
	Duration = FirstNode.GetDuration();
}
