// The editor's GUI picture table. Six icons stand twice; each record holds
// its picture.
#include "mapedit/desktop/editor_startup_data.h"

// The position of a name is its picture number, counted from 0, so names may be changed in place
// but not inserted, removed or sorted. The icons 332 to 337 stand at 32 to 37 and again at 87 to
// 92; dropping either run would shift the entries after it. With fewer names than
// EDITOR_PICTURE_COUNT the rest would be null pointers.
const char* const EDITOR_PICTURE_NAMES[EDITOR_PICTURE_COUNT] = {
    "back_00",   "back_01",   "back_02",   "back_03",   "back_04",   "back_05",   "back_06",   "back_07",
    "rahm_00",   "rahm_01",   "rahm_02",   "rahm_03",   "iocon_015", "iocon_016", "iocon_017", "iocon_000",
    "iocon_019", "iocon_032", "iocon_065", "iocon_346", "iocon_347", "iocon_348", "iocon_349", "iocon_350",
    "iocon_351", "iocon_352", "iocon_353", "iocon_354", "iocon_355", "iocon_020", "iocon_021", "iocon_057",
    "iocon_332", "iocon_333", "iocon_334", "iocon_335", "iocon_336", "iocon_337", "iocon_251", "iocon_252",
    "iocon_253", "iocon_254", "iocon_255", "iocon_256", "iocon_257", "iocon_258", "iocon_259", "iocon_260",
    "iocon_261", "iocon_262", "iocon_263", "iocon_264", "iocon_265", "iocon_266", "iocon_271", "iocon_272",
    "iocon_273", "iocon_274", "iocon_275", "iocon_276", "iocon_277", "iocon_278", "iocon_279", "iocon_280",
    "iocon_281", "iocon_282", "iocon_283", "iocon_284", "iocon_285", "iocon_286", "iocon_300", "iocon_301",
    "iocon_302", "iocon_303", "iocon_304", "iocon_305", "iocon_306", "iocon_307", "iocon_308", "iocon_320",
    "iocon_321", "iocon_322", "iocon_323", "iocon_324", "iocon_325", "iocon_330", "iocon_331", "iocon_332",
    "iocon_333", "iocon_334", "iocon_335", "iocon_336", "iocon_337", "iocon_340", "iocon_341", "iocon_342",
    "iocon_343",
};
