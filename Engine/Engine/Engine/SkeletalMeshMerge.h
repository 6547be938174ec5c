#pragma once

// FSkeletalMeshMerge: builds one mesh out of several part meshes (a body of head, torso, legs)
// so that one component can show, pose and collide them as one. The merged mesh's bones are the
// union of the sources' bones, in order: every bone of the first source, then each later
// source's bones it does not have yet, under their parents by name; a bone in several sources
// keeps the first source's reference pose. Material slots (one per distinct material and slot
// name), mesh sockets (first of a name) and morph target names are gathered the same way. The
// skeleton and physics asset the caller set on the merged mesh are kept (the first source's
// when unset), and it gets as many levels of detail as every source has, less StripTopLODs.

#include "CoreMinimal.h"

class USkeletalMesh;

class FSkeletalMeshMerge
{
public:
	FSkeletalMeshMerge(USkeletalMesh* InMergeMesh, const TArray<USkeletalMesh*>& InSrcMeshList, int32 InStripTopLODs = 0);

	// Rebuilds the merged mesh from the sources (null entries are skipped). False when there is
	// no merged mesh or no source, or a source bone had no place in the hierarchy (a second
	// root, or a parent missing): such bones and everything below them are left out.
	bool DoMerge();

private:
	USkeletalMesh* MergeMesh = nullptr;
	TArray<USkeletalMesh*> SrcMeshList;
	int32 StripTopLODs = 0;
};
