/*
 * Builds a tiled navigation mesh with Recast and answers queries on it with Detour. Build lays a
 * grid of tiles over the box round all bounds and hands each tile the triangles that reach it;
 * AddTile takes these through heightfield, regions, contours and polygons to a Detour tile.
 * Queries project their points onto the mesh first and search from the polygons found. The const
 * queries share Query and the buffers PathPolys, VisitedPolys and StraightPath, so an object can
 * serve one query at a time.
 */
#include "RecastNavMeshData.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavigationGeometry.h"
#include <cmath>
#include <limits>

THIRD_PARTY_INCLUDES_START
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>
THIRD_PARTY_INCLUDES_END

namespace
{
	// Detour's own limit on the vertices of a polygon.
	constexpr int32 MaxVertsPerPoly = 6;
	constexpr int32 MaxPathPolys = 4096;
	constexpr int32 MaxStraightPathPoints = 512;
	constexpr int32 MaxQueryNodes = 4096;
	// Detour's 32-bit polygon references share 22 bits between the tile and the polygon in it.
	constexpr int32 RefBits = 22;
	// At the full 14 bits there are 16384 tiles, and the 8 bits left allow 256 polygons in each.
	constexpr int32 MaxTileBits = 14;
	constexpr unsigned short WalkableFlag = 1;

	// One overload for each Recast type, so that AddTile can return early anywhere and TRecastPtr
	// still frees each object with its matching function.
	struct FRecastDeleter
	{
		void operator()(rcHeightfield* Heightfield) const { rcFreeHeightField(Heightfield); }
		void operator()(rcCompactHeightfield* Heightfield) const { rcFreeCompactHeightfield(Heightfield); }
		void operator()(rcContourSet* Contours) const { rcFreeContourSet(Contours); }
		void operator()(rcPolyMesh* Mesh) const { rcFreePolyMesh(Mesh); }
		void operator()(rcPolyMeshDetail* Mesh) const { rcFreePolyMeshDetail(Mesh); }
	};
	template <class T>
	using TRecastPtr = std::unique_ptr<T, FRecastDeleter>;

	// The fewest bits that can number Value things: 1 gives 0, 5 gives 3 and 8 gives 3.
	int32 CeilLog2(int32 Value)
	{
		int32 Bits = 0;
		while ((1 << Bits) < Value)
		{
			++Bits;
		}
		return Bits;
	}

	void ToRecastExtent(const FVector& Extent, float* OutExtent)
	{
		// The conversion swaps axes and changes no sign, so it serves for half sizes as well as
		// for points.
		FNavigationGeometry::ToRecast(Extent, OutExtent);
	}

	bool IsInsideAnyVolume(const FVector& Point, const TArray<ANavMeshBoundsVolume*>& Bounds)
	{
		for (const ANavMeshBoundsVolume* Volume : Bounds)
		{
			if (Volume && Volume->EncompassesPoint(Point))
			{
				return true;
			}
		}
		return false;
	}

	// Detour draws random points with a function of no context; the engine's random stream keeps plays
	// repeatable. FRand may give 1, which Detour's picks do not expect.
	float RandomUnit()
	{
		return FMath::Min(FMath::FRand(), 0.9999f);
	}
}

FRecastNavMeshData::~FRecastNavMeshData()
{
	// Query was set up on NavMesh, so it goes first. Either may be null after a failed Build,
	// which Detour's free functions accept.
	dtFreeNavMeshQuery(Query);
	dtFreeNavMesh(NavMesh);
}

std::unique_ptr<FRecastNavMeshData> FRecastNavMeshData::Build(const FNavigationGeometry& Geometry, const TArray<ANavMeshBoundsVolume*>& Bounds,
	const FRecastBuildConfig& Config, FString& OutError)
{
	// Cell and tile sizes are divided by further down, so zero is refused here. Each return of
	// null, here and below, comes with a text in OutError.
	if (Bounds.Num() == 0 || Config.CellSize <= 0.f || Config.CellHeight <= 0.f || Config.TileSizeCells <= 0)
	{
		OutError = TEXT("no navigation bounds, or cells or tiles of no size");
		return nullptr;
	}
	// Starts inside out, so the first volume replaces both corners.
	FVector Min(std::numeric_limits<double>::max());
	FVector Max(std::numeric_limits<double>::lowest());
	for (const ANavMeshBoundsVolume* Volume : Bounds)
	{
		FVector VolumeMin;
		FVector VolumeMax;
		Volume->GetWorldBounds(VolumeMin, VolumeMax);
		Min = FVector(FMath::Min(Min.X, VolumeMin.X), FMath::Min(Min.Y, VolumeMin.Y), FMath::Min(Min.Z, VolumeMin.Z));
		Max = FVector(FMath::Max(Max.X, VolumeMax.X), FMath::Max(Max.Y, VolumeMax.Y), FMath::Max(Max.Z, VolumeMax.Z));
	}

	std::unique_ptr<FRecastNavMeshData> Data(new FRecastNavMeshData());
	// The grid of tiles counts from this corner. Tiles run along Recast's x and z, which are the
	// engine's X and Y.
	FNavigationGeometry::ToRecast(Min, Data->Origin);
	Data->TileWorldSize = Config.CellSize * static_cast<float>(Config.TileSizeCells);
	Data->MinHeight = static_cast<float>(Min.Z);
	Data->MaxHeight = static_cast<float>(Max.Z);
	// Part of a tile takes a whole one: 1500 units in tiles of 640 need 3. Bounds with no width
	// still get one tile.
	const double TilesAlongX = FMath::Max(1.0, std::ceil((Max.X - Min.X) / Data->TileWorldSize));
	const double TilesAlongZ = FMath::Max(1.0, std::ceil((Max.Y - Min.Y) / Data->TileWorldSize));
	// Compared as doubles before the casts, since the counts for huge bounds could overflow int32.
	// Written as a negated <= so that a NaN is refused too.
	if (!(TilesAlongX * TilesAlongZ <= static_cast<double>(1 << MaxTileBits)))
	{
		OutError = FString::Printf(TEXT("the navigation bounds need %.0f x %.0f tiles of %.0f, more than the %d a mesh holds"), TilesAlongX, TilesAlongZ,
			Data->TileWorldSize, 1 << MaxTileBits);
		return nullptr;
	}
	const int32 TilesX = static_cast<int32>(TilesAlongX);
	const int32 TilesZ = static_cast<int32>(TilesAlongZ);
	const int32 TileBits = CeilLog2(TilesX * TilesZ);

	dtNavMeshParams Params{};
	rcVcopy(Params.orig, Data->Origin);
	Params.tileWidth = Data->TileWorldSize;
	Params.tileHeight = Data->TileWorldSize;
	// Detour wants powers of two here. A grid of 3 x 5 has 15 tiles and takes 4 bits, so there are
	// 16 tile slots, and the other 18 bits allow 262144 polygons in a tile.
	Params.maxTiles = 1 << TileBits;
	Params.maxPolys = 1 << (RefBits - TileBits);
	Data->NavMesh = dtAllocNavMesh();
	Data->Query = dtAllocNavMeshQuery();
	// Whatever was allocated belongs to Data by now, so its destructor frees it on return.
	if (!Data->NavMesh || !Data->Query || dtStatusFailed(Data->NavMesh->init(&Params))
		|| dtStatusFailed(Data->Query->init(Data->NavMesh, MaxQueryNodes)))
	{
		OutError = TEXT("Detour could not make the mesh");
		return nullptr;
	}
	// Sized once and used again by each query; StraightPath takes three floats to a point.
	Data->PathPolys.SetNumZeroed(MaxPathPolys);
	Data->VisitedPolys.SetNumZeroed(MaxPathPolys);
	Data->StraightPath.SetNumZeroed(MaxStraightPathPoints * 3);
	Data->Filter.setIncludeFlags(WalkableFlag);
	Data->Filter.setExcludeFlags(0);

	// Each triangle goes to the tiles its bounds reach, borders included, so that a tile reads its own.
	const float Border = Config.CellSize * static_cast<float>(static_cast<int32>(std::ceil(Config.AgentRadius / Config.CellSize)) + 3);
	// Border is the margin that AddTile rasterises round a tile: a radius of 34 with cells of 10
	// gives 4 + 3 = 7 cells, or 70 units. It must match borderSize there, or a tile would lack
	// triangles that its margin needs.
	TArray<TArray<int32>> TileTriangles;
	TileTriangles.SetNum(TilesX * TilesZ);
	const TArray<float>& Vertices = Geometry.GetVertices();
	const TArray<int32>& Triangles = Geometry.GetTriangles();
	for (int32 Triangle = 0; Triangle < Geometry.GetNumTriangles(); ++Triangle)
	{
		float TriMin[2] = { std::numeric_limits<float>::max(), std::numeric_limits<float>::max() };
		float TriMax[2] = { std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest() };
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			const float* Vertex = &Vertices[Triangles[Triangle * 3 + Corner] * 3];
			TriMin[0] = FMath::Min(TriMin[0], Vertex[0]);
			TriMin[1] = FMath::Min(TriMin[1], Vertex[2]);
			TriMax[0] = FMath::Max(TriMax[0], Vertex[0]);
			TriMax[1] = FMath::Max(TriMax[1], Vertex[2]);
		}
		// Clamped before the cast: geometry far outside the bounds reaches no tile.
		const auto TileOf = [&Data, Border, TilesX, TilesZ](float Coordinate, int32 Axis, float Side)
		{
			const double Tile = std::floor((Coordinate + Side * Border - Data->Origin[Axis]) / Data->TileWorldSize);
			return static_cast<int32>(FMath::Clamp(Tile, -1.0, static_cast<double>(FMath::Max(TilesX, TilesZ))));
		};
		// With tiles of 640 from an origin of 0 and a border of 70, a triangle from x = 600 to 650
		// runs from floor(530 / 640) = 0 to floor(720 / 640) = 1 and goes to both tiles. Geometry
		// beyond the grid leaves the first above the last, so the loops add nothing.
		const int32 FirstX = FMath::Max(0, TileOf(TriMin[0], 0, -1.f));
		const int32 LastX = FMath::Min(TilesX - 1, TileOf(TriMax[0], 0, 1.f));
		const int32 FirstZ = FMath::Max(0, TileOf(TriMin[1], 2, -1.f));
		const int32 LastZ = FMath::Min(TilesZ - 1, TileOf(TriMax[1], 2, 1.f));
		for (int32 TileZ = FirstZ; TileZ <= LastZ; ++TileZ)
		{
			for (int32 TileX = FirstX; TileX <= LastX; ++TileX)
			{
				TileTriangles[TileX + TileZ * TilesX].Add(Triangle);
			}
		}
	}
	for (int32 TileZ = 0; TileZ < TilesZ; ++TileZ)
	{
		for (int32 TileX = 0; TileX < TilesX; ++TileX)
		{
			const TArray<int32>& Tile = TileTriangles[TileX + TileZ * TilesX];
			// A tile that no triangle reaches is skipped, while one that fails gives up the whole
			// mesh.
			if (Tile.Num() > 0 && !Data->AddTile(Geometry, Tile, Bounds, Config, TileX, TileZ, OutError))
			{
				return nullptr;
			}
		}
	}
	// Counted once all tiles are in. Tiles that came out without polygons were not added to
	// Detour, so they do not count.
	Data->NumMeshTiles = Data->CountOverTiles([](const dtMeshTile&) { return 1; });
	Data->NumMeshPolys = Data->CountOverTiles([](const dtMeshTile& Tile) { return static_cast<int32>(Tile.header->polyCount); });
	return Data;
}

// True also covers a tile with nothing to walk on; false means a failure and a text in OutError.
// The Recast objects last for this call, and what stays is the tile data handed to Detour.
bool FRecastNavMeshData::AddTile(const FNavigationGeometry& Geometry, const TArray<int32>& TileTriangles,
	const TArray<ANavMeshBoundsVolume*>& Bounds, const FRecastBuildConfig& Config, int32 TileX, int32 TileZ, FString& OutError)
{
	rcContext Context(false);
	rcConfig Cfg{};
	Cfg.cs = Config.CellSize;
	Cfg.ch = Config.CellHeight;
	Cfg.walkableSlopeAngle = Config.AgentMaxSlope;
	// Rounding goes against the agent, so the grid does not let it through where it does not fit:
	// with cells 10 high, a height of 176 takes 18 cells and a step of 45 just 4.
	Cfg.walkableHeight = static_cast<int>(std::ceil(Config.AgentHeight / Cfg.ch));
	Cfg.walkableClimb = static_cast<int>(std::floor(Config.AgentMaxStepHeight / Cfg.ch));
	Cfg.walkableRadius = static_cast<int>(std::ceil(Config.AgentRadius / Cfg.cs));
	// In cells, as Recast counts edges: 1200 units with cells of 10 make 120.
	Cfg.maxEdgeLen = static_cast<int>(1200.f / Cfg.cs);
	Cfg.maxSimplificationError = 1.3f;
	// Areas are in cells: separate regions under 64 are dropped, and those under 400 are merged
	// into a neighbour where that can be done.
	Cfg.minRegionArea = 8 * 8;
	Cfg.mergeRegionArea = 20 * 20;
	Cfg.maxVertsPerPoly = MaxVertsPerPoly;
	Cfg.tileSize = Config.TileSizeCells;
	// Erosion and regions near the tile's edge depend on what lies beyond it, so each tile is
	// worked out with a margin that is thrown away later. A radius of 4 cells gives a border of 7
	// and a grid 14 cells wider than the tile.
	Cfg.borderSize = Cfg.walkableRadius + 3;
	Cfg.width = Cfg.tileSize + Cfg.borderSize * 2;
	Cfg.height = Cfg.width;
	Cfg.detailSampleDist = Cfg.cs * 6.f;
	Cfg.detailSampleMaxError = Cfg.ch;
	// The tile's own square, grown by the border on its four sides. In height each tile spans the
	// full range of the bounds.
	Cfg.bmin[0] = Origin[0] + static_cast<float>(TileX) * TileWorldSize - static_cast<float>(Cfg.borderSize) * Cfg.cs;
	Cfg.bmin[1] = MinHeight;
	Cfg.bmin[2] = Origin[2] + static_cast<float>(TileZ) * TileWorldSize - static_cast<float>(Cfg.borderSize) * Cfg.cs;
	Cfg.bmax[0] = Origin[0] + static_cast<float>(TileX + 1) * TileWorldSize + static_cast<float>(Cfg.borderSize) * Cfg.cs;
	Cfg.bmax[1] = MaxHeight;
	Cfg.bmax[2] = Origin[2] + static_cast<float>(TileZ + 1) * TileWorldSize + static_cast<float>(Cfg.borderSize) * Cfg.cs;

	// The indices still point into the whole vertex list, so the index list alone is cut down to
	// this tile.
	TArray<int32> Triangles;
	for (const int32 Triangle : TileTriangles)
	{
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			Triangles.Add(Geometry.GetTriangles()[Triangle * 3 + Corner]);
		}
	}
	TArray<unsigned char> Areas;
	// Zero is Recast's area for ground that cannot be walked on; the marking below raises the
	// triangles that are gentle enough and leaves the rest.
	Areas.SetNumZeroed(TileTriangles.Num());

	TRecastPtr<rcHeightfield> Solid(rcAllocHeightfield());
	if (!Solid || !rcCreateHeightfield(&Context, *Solid, Cfg.width, Cfg.height, Cfg.bmin, Cfg.bmax, Cfg.cs, Cfg.ch))
	{
		OutError = TEXT("Recast could not make a heightfield");
		return false;
	}
	// The slope is read from the upward part of a triangle's normal, so this depends on the
	// outward winding: the underside of a box faces down and stays unwalkable. Unmarked triangles
	// are still rasterised, as obstacles.
	rcMarkWalkableTriangles(&Context, Cfg.walkableSlopeAngle, Geometry.GetVertices().GetData(), Geometry.GetNumVertices(), Triangles.GetData(),
		TileTriangles.Num(), Areas.GetData());
	if (!rcRasterizeTriangles(&Context, Geometry.GetVertices().GetData(), Geometry.GetNumVertices(), Triangles.GetData(), Areas.GetData(),
			TileTriangles.Num(), *Solid, Cfg.walkableClimb))
	{
		OutError = TEXT("Recast could not rasterise the geometry");
		return false;
	}
	// The order matters. Obstacles low enough to step on are opened first; then spans at ledges
	// and spans without headroom are closed, and nothing opens them again.
	rcFilterLowHangingWalkableObstacles(&Context, Cfg.walkableClimb, *Solid);
	rcFilterLedgeSpans(&Context, Cfg.walkableHeight, Cfg.walkableClimb, *Solid);
	rcFilterWalkableLowHeightSpans(&Context, Cfg.walkableHeight, *Solid);

	TRecastPtr<rcCompactHeightfield> Compact(rcAllocCompactHeightfield());
	// The erosion draws the walkable area back from walls and drops by the agent's radius, so that
	// a path for the agent's centre keeps its body clear of them.
	if (!Compact || !rcBuildCompactHeightfield(&Context, Cfg.walkableHeight, Cfg.walkableClimb, *Solid, *Compact)
		|| !rcErodeWalkableArea(&Context, Cfg.walkableRadius, *Compact))
	{
		OutError = TEXT("Recast could not make the walkable area");
		return false;
	}
	// The mesh ends where the bounds do: the union's box holds gaps that no volume covers.
	for (int32 Z = 0; Z < Compact->height; ++Z)
	{
		for (int32 X = 0; X < Compact->width; ++X)
		{
			// A cell is a column of the grid, and its floors are the count spans from index on.
			const rcCompactCell& Cell = Compact->cells[X + Z * Compact->width];
			for (unsigned int Span = Cell.index; Span < Cell.index + static_cast<unsigned int>(Cell.count); ++Span)
			{
				// The middle of the cell at the height of the floor: X = 2 with cells of 10 from
				// 100 gives 125.
				const float Point[3] = { Compact->bmin[0] + (static_cast<float>(X) + 0.5f) * Cfg.cs,
					Compact->bmin[1] + static_cast<float>(Compact->spans[Span].y) * Cfg.ch, Compact->bmin[2] + (static_cast<float>(Z) + 0.5f) * Cfg.cs };
				if (Compact->areas[Span] != RC_NULL_AREA && !IsInsideAnyVolume(FNavigationGeometry::FromRecast(Point), Bounds))
				{
					// Done after the erosion, so the mesh runs right up to a volume's faces, and
					// before the regions, which grow from what is still walkable.
					Compact->areas[Span] = RC_NULL_AREA;
				}
			}
		}
	}
	// The regions grow out of the distance field, so it has to be built first. The border is kept
	// out of them here.
	if (!rcBuildDistanceField(&Context, *Compact) || !rcBuildRegions(&Context, *Compact, Cfg.borderSize, Cfg.minRegionArea, Cfg.mergeRegionArea))
	{
		OutError = TEXT("Recast could not make the regions");
		return false;
	}
	TRecastPtr<rcContourSet> Contours(rcAllocContourSet());
	TRecastPtr<rcPolyMesh> PolyMesh(rcAllocPolyMesh());
	TRecastPtr<rcPolyMeshDetail> DetailMesh(rcAllocPolyMeshDetail());
	// Each step reads the result of the one before, and || stops at the first that fails.
	if (!Contours || !PolyMesh || !DetailMesh || !rcBuildContours(&Context, *Compact, Cfg.maxSimplificationError, Cfg.maxEdgeLen, *Contours)
		|| !rcBuildPolyMesh(&Context, *Contours, Cfg.maxVertsPerPoly, *PolyMesh)
		|| !rcBuildPolyMeshDetail(&Context, *PolyMesh, *Compact, Cfg.detailSampleDist, Cfg.detailSampleMaxError, *DetailMesh))
	{
		OutError = TEXT("Recast could not make the polygons");
		return false;
	}
	// Geometry may leave no floor to walk on, as with walls alone. That is no failure, and Detour
	// would refuse to make a tile of no polygons.
	if (PolyMesh->npolys == 0)
	{
		return true;
	}
	// Vertex indices in a tile have 16 bits: 65534 vertices pass, 65535 are refused.
	if (PolyMesh->nverts >= 0xffff)
	{
		OutError = FString::Printf(TEXT("tile %d, %d has more vertices than a tile holds"), TileX, TileZ);
		return false;
	}
	for (int32 Poly = 0; Poly < PolyMesh->npolys; ++Poly)
	{
		// Filter takes polygons that carry WalkableFlag, so the queries pass over one whose flags
		// are 0.
		PolyMesh->flags[Poly] = PolyMesh->areas[Poly] == RC_WALKABLE_AREA ? WalkableFlag : 0;
	}

	dtNavMeshCreateParams Params{};
	Params.verts = PolyMesh->verts;
	Params.vertCount = PolyMesh->nverts;
	Params.polys = PolyMesh->polys;
	Params.polyAreas = PolyMesh->areas;
	Params.polyFlags = PolyMesh->flags;
	Params.polyCount = PolyMesh->npolys;
	Params.nvp = PolyMesh->nvp;
	Params.detailMeshes = DetailMesh->meshes;
	Params.detailVerts = DetailMesh->verts;
	Params.detailVertsCount = DetailMesh->nverts;
	Params.detailTris = DetailMesh->tris;
	Params.detailTriCount = DetailMesh->ntris;
	// Detour takes these three in world units, whereas Cfg holds them in cells.
	Params.walkableHeight = Config.AgentHeight;
	Params.walkableRadius = Config.AgentRadius;
	Params.walkableClimb = Config.AgentMaxStepHeight;
	Params.tileX = TileX;
	// Detour calls the second axis of its grid y, though it runs along Recast's z.
	Params.tileY = TileZ;
	Params.tileLayer = 0;
	// Recast takes the border off when it builds contours, so these are the bounds of the tile
	// proper and neighbours meet edge to edge.
	rcVcopy(Params.bmin, PolyMesh->bmin);
	rcVcopy(Params.bmax, PolyMesh->bmax);
	Params.cs = Cfg.cs;
	Params.ch = Cfg.ch;
	Params.buildBvTree = true;
	unsigned char* TileData = nullptr;
	int TileDataSize = 0;
	if (!dtCreateNavMeshData(&Params, &TileData, &TileDataSize))
	{
		OutError = FString::Printf(TEXT("Detour could not make tile %d, %d"), TileX, TileZ);
		return false;
	}
	// With DT_TILE_FREE_DATA the mesh owns the data once it is added. A failed add leaves it with
	// this function, which has to free it.
	if (dtStatusFailed(NavMesh->addTile(TileData, TileDataSize, DT_TILE_FREE_DATA, 0, nullptr)))
	{
		dtFree(TileData);
		OutError = FString::Printf(TEXT("Detour could not add tile %d, %d"), TileX, TileZ);
		return false;
	}
	return true;
}

int32 FRecastNavMeshData::CountOverTiles(int32 (*Count)(const dtMeshTile& Tile)) const
{
	int32 Total = 0;
	// Detour's getTile is public for a const mesh alone, hence the const pointer.
	const dtNavMesh* Mesh = NavMesh;
	for (int32 Index = 0; Index < Mesh->getMaxTiles(); ++Index)
	{
		const dtMeshTile* Tile = Mesh->getTile(Index);
		// Slots are set aside for the maximum number of tiles, and one without a header is empty.
		Total += Tile && Tile->header ? Count(*Tile) : 0;
	}
	return Total;
}


bool FRecastNavMeshData::ProjectPoint(const FVector& Point, const FVector& Extent, FNavLocation& OutLocation) const
{
	float Centre[3];
	float HalfExtents[3];
	float Nearest[3];
	FNavigationGeometry::ToRecast(Point, Centre);
	ToRecastExtent(Extent, HalfExtents);
	dtPolyRef Ref = 0;
	// Finding no polygon within the extents is a success to Detour, with a reference of 0, so both
	// are checked.
	if (dtStatusFailed(Query->findNearestPoly(Centre, HalfExtents, &Filter, &Ref, Nearest)) || !Ref)
	{
		return false;
	}
	// The polygon's reference goes along with the point, and the searches below start from it.
	OutLocation = FNavLocation(FNavigationGeometry::FromRecast(Nearest), Ref);
	return true;
}

ENavigationQueryResult::Type FRecastNavMeshData::FindPath(const FVector& Start, const FVector& End, const FVector& Extent,
	bool bAllowPartialPaths, FRecastPath& OutPath) const
{
	FNavLocation StartLocation;
	FNavLocation EndLocation;
	if (!ProjectPoint(Start, Extent, StartLocation) || !ProjectPoint(End, Extent, EndLocation))
	{
		return ENavigationQueryResult::Fail;
	}
	float StartPoint[3];
	float EndPoint[3];
	FNavigationGeometry::ToRecast(StartLocation.Location, StartPoint);
	FNavigationGeometry::ToRecast(EndLocation.Location, EndPoint);
	const dtPolyRef StartRef = static_cast<dtPolyRef>(StartLocation.NodeRef);
	const dtPolyRef EndRef = static_cast<dtPolyRef>(EndLocation.NodeRef);

	TArray<dtPolyRef>& Polys = PathPolys;
	int NumPolys = 0;
	if (dtStatusFailed(Query->findPath(StartRef, EndRef, StartPoint, EndPoint, &Filter, Polys.GetData(), &NumPolys, MaxPathPolys)) || NumPolys == 0)
	{
		return ENavigationQueryResult::Fail;
	}
	// Detour also succeeds when the goal is out of reach and then leads to the polygon it judged
	// nearest, so the last polygon tells whether the path is whole.
	OutPath.bPartial = Polys[NumPolys - 1] != EndRef;
	if (OutPath.bPartial && !bAllowPartialPaths)
	{
		return ENavigationQueryResult::Fail;
	}
	// A whole path ends at the projected goal; for a partial one ExtendPartialPath puts a nearer
	// end here.
	float Target[3];
	rcVcopy(Target, EndPoint);
	if (OutPath.bPartial && !ExtendPartialPath(EndPoint, Polys, NumPolys, Target))
	{
		return ENavigationQueryResult::Error;
	}

	const TArray<float>& Straight = StraightPath;
	int NumStraight = 0;
	// Pulls the chain of polygons tight, which leaves the start, the corners to turn at and the
	// target.
	if (dtStatusFailed(Query->findStraightPath(StartPoint, Target, Polys.GetData(), NumPolys, StraightPath.GetData(), nullptr, nullptr, &NumStraight,
			MaxStraightPathPoints)))
	{
		return ENavigationQueryResult::Error;
	}
	OutPath.Points.Reset();
	for (int32 Point = 0; Point < NumStraight; ++Point)
	{
		OutPath.Points.Add(FNavigationGeometry::FromRecast(&Straight[Point * 3]));
	}
	// A start that is its own goal is still a path of a start and an end.
	if (OutPath.Points.Num() == 1)
	{
		OutPath.Points.Add(OutPath.Points[0]);
	}
	// No points at all means no path; a single one was doubled above.
	return OutPath.Points.Num() > 1 ? ENavigationQueryResult::Success : ENavigationQueryResult::Fail;
}

bool FRecastNavMeshData::ExtendPartialPath(const float* EndPoint, TArray<dtPolyRef>& Polys, int& NumPolys, float* OutTarget) const
{
	// Detour stops at the polygon whose portal lay nearest the goal, which may lie well short of the mesh's
	// nearest reach; sliding from there toward the goal along the mesh gets there.
	float Closest[3];
	// The goal lies off the last polygon, so the slide has to begin at the point of that polygon
	// nearest to it.
	if (dtStatusFailed(Query->closestPointOnPoly(Polys[NumPolys - 1], EndPoint, Closest, nullptr)))
	{
		return false;
	}
	TArray<dtPolyRef>& Visited = VisitedPolys;
	int NumVisited = 0;
	if (dtStatusFailed(Query->moveAlongSurface(Polys[NumPolys - 1], Closest, EndPoint, &Filter, OutTarget, Visited.GetData(), &NumVisited,
			MaxPathPolys)))
	{
		// The polygons found so far still make a path, so it ends at the nearest point of the last
		// one.
		rcVcopy(OutTarget, Closest);
		return true;
	}
	// Visited[0] is the polygon where the slide began, already last in Polys: 7, 9 and a slide
	// over 9, 12, 15 join to 7, 9, 12, 15. The straight path needs these polygons to reach
	// OutTarget. The size of the buffer bounds the loop.
	for (int32 Index = 1; Index < NumVisited && NumPolys < MaxPathPolys; ++Index)
	{
		Polys[NumPolys++] = Visited[Index];
	}
	return true;
}

bool FRecastNavMeshData::GetRandomPointInRadius(const FVector& Centre, float Radius, const FVector& Extent, FNavLocation& OutLocation) const
{
	FNavLocation OriginLocation;
	// A negative radius is refused, while zero is let through. The centre has to lie within Extent
	// of the mesh.
	if (Radius < 0.f || !ProjectPoint(Centre, Extent, OriginLocation))
	{
		return false;
	}
	float From[3];
	float Random[3];
	FNavigationGeometry::ToRecast(OriginLocation.Location, From);
	dtPolyRef Ref = 0;
	// Detour spreads out from the starting polygon over its neighbours, so the polygon it picks is
	// connected to the centre; a floor that nothing joins to it is never chosen.
	if (dtStatusFailed(Query->findRandomPointAroundCircle(static_cast<dtPolyRef>(OriginLocation.NodeRef), From, Radius, &Filter, &RandomUnit, &Ref,
			Random))
		|| !Ref)
	{
		return false;
	}
	OutLocation = FNavLocation(FNavigationGeometry::FromRecast(Random), Ref);
	return true;
}
