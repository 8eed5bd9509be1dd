# Runs inside gdb: steps a learner's program line by line and writes what each line saw as JSON lines.
import gdb
import json
import os
import re
import struct
import time

A = json.load(open('params.json'))
SOURCE = A['source']            # the learner's file as the compiler named it
MAX_STEPS = A['max_steps']
MAX_OUTPUT = A['max_output']
MAX_DEPTH = A['max_depth']
FRAMES_SHOWN = A['frames_shown']
LINES_ONLY = A.get('lines_only', False)   # the floor of stepping: where each step is, no state
MAX_ITEMS = 32                  # elements read of one array, vector or heap block
record = open('trace.jsonl', 'w', buffering=1)


def emit(obj):
    record.write(json.dumps(obj) + '\n')


def quiet(cmd):
    return gdb.execute(cmd, to_string=True)


for cmd in ('set pagination off', 'set confirm off', 'set width 0', 'set print pretty off',
            'set print elements 200', 'set step-mode off', 'set disable-randomization on'):
    quiet(cmd)
if A.get('wrapper'):
    quiet('set exec-wrapper ' + A['wrapper'])

user_files = {}


def is_user(symtab):
    if symtab is None:
        return False
    name = symtab.filename
    known = user_files.get(name)
    if known is None:
        known = os.path.basename(name) == os.path.basename(SOURCE) and (
            name == SOURCE or symtab.fullname() == os.path.realpath(SOURCE))
        user_files[name] = known
    return known


# ---- values ----

UNSET = {1: 0xfe, 2: 0xfefe, 4: 0xfefefefe, 8: 0xfefefefefefefefe}
UNSET_FLOAT = {4: struct.unpack('<f', b'\xfe' * 4)[0], 8: struct.unpack('<d', b'\xfe' * 8)[0]}
pointer_targets = {}            # address -> (pointee type) of every pointer seen this step


def type_name(t):
    try:
        return str(t)
    except Exception:
        return '?'


def is_string(t):
    n = t.tag or t.name or ''
    return n.startswith('std::__cxx11::basic_string<char') or n.startswith('std::basic_string<char')


def is_vector(t):
    n = t.tag or t.name or ''
    return n.startswith('std::vector<')


def address_of(v):
    try:
        return int(v.address) if v.address is not None else None
    except Exception:
        return None


def read(v, name, depth=0):
    d = {'n': name}
    a = address_of(v)
    if a is not None:
        d['a'] = a
    try:
        t = v.type.strip_typedefs()
        d['t'] = type_name(v.type)
        code = t.code
        if code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
            target = v.referenced_value()
            d['k'] = 'ref'
            d['to'] = address_of(target)
            inner = read(target, name, depth + 1)
            d['v'] = inner.get('v', '')
            if 'u' in inner:
                d['u'] = 1
            return d
        if code == gdb.TYPE_CODE_PTR:
            p = int(v)
            d['k'] = 'ptr'
            d['to'] = p
            if p == 0:
                d['v'] = 'nullptr'
            elif p == UNSET[8]:
                d['u'] = 1
                d['v'] = '?'
            else:
                d['v'] = '0x%x' % p
                target = t.target().strip_typedefs()
                if target.code == gdb.TYPE_CODE_INT and target.sizeof == 1:
                    try:
                        d['s'] = v.string(length=-1)[:200]
                    except Exception:
                        pass
                pointer_targets.setdefault(p, t.target())
            return d
        if code == gdb.TYPE_CODE_ARRAY:
            lo, hi = t.range()
            d['k'] = 'array'
            d['e'] = [read(v[i], str(i), depth + 1) for i in range(lo, min(hi, lo + MAX_ITEMS - 1) + 1)]
            d['size'] = hi - lo + 1
            return d
        if code == gdb.TYPE_CODE_STRUCT or code == gdb.TYPE_CODE_UNION:
            if is_string(t):
                d['k'] = 'string'
                try:
                    n = int(v['_M_string_length'])
                    text = v['_M_dataplus']['_M_p'].string(length=min(n, 200)) if n else ''
                    d['v'] = json.dumps(text, ensure_ascii=False)
                except Exception:
                    d['v'] = v.format_string(raw=False)
                return d
            if is_vector(t):
                d['k'] = 'vector'
                items = []
                try:
                    start = v['_M_impl']['_M_start']
                    finish = v['_M_impl']['_M_finish']
                    n = int(finish - start)
                    d['size'] = n
                    for i in range(min(n, MAX_ITEMS)):
                        items.append(read((start + i).dereference(), str(i), depth + 1))
                except Exception:
                    d['v'] = str(v)
                d['e'] = items
                return d
            if (t.tag or '').startswith('std::') or depth > 4:
                d['k'] = 'other'
                d['v'] = str(v)[:200]
                return d
            d['k'] = 'struct'
            d['e'] = [read(v[f], f.name or '', depth + 1) for f in t.fields()
                      if not getattr(f, 'artificial', False) and (f.is_base_class or not hasattr(f, 'bitpos') or True)
                      and f.name is not None and not f.name.startswith('_vptr')]
            return d
        if code == gdb.TYPE_CODE_FLT:
            d['v'] = str(v)
            if float(v) == UNSET_FLOAT.get(t.sizeof):
                d['u'] = 1
                d['v'] = '?'
            return d
        if code in (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_BOOL, gdb.TYPE_CODE_ENUM):
            n = int(v)
            # Integers are formatted here: asking gdb for the text looks for a pretty printer every time.
            if (n & ((1 << (8 * t.sizeof)) - 1)) == UNSET.get(t.sizeof, -1):
                d['u'] = 1
                d['v'] = '?'
            elif code == gdb.TYPE_CODE_BOOL:
                d['v'] = 'true' if n else 'false'
            elif code == gdb.TYPE_CODE_CHAR or (code == gdb.TYPE_CODE_INT and t.sizeof == 1):
                c = n & 0xff
                d['v'] = "'%s'" % chr(c) if 32 <= c < 127 else str(n)
            elif code == gdb.TYPE_CODE_INT:
                d['v'] = str(n)
            else:
                d['v'] = str(v)
            return d
        d['v'] = str(v)[:200]
    except gdb.error as e:
        d['v'] = '<%s>' % str(e)[:80]
    return d


def self_contained(d):
    """Whether everything the value shows lies in its own bytes: no pointer, reference, vector or string
    whose characters live elsewhere."""
    k = d.get('k')
    if k in ('ptr', 'ref', 'vector', 'other'):
        return False
    if k == 'string':
        return len(d.get('v', '')) <= 17    # 15 characters and the quotes: kept inside the string itself
    return all(self_contained(e) for e in d.get('e', ()))


contents = {}                   # (address, name) -> (the value's bytes, what they read as) of self-contained values


def read_cached(v, name):
    """The value read as `read` does, but taken from the previous step when its bytes did not change."""
    a = address_of(v)
    size = v.type.sizeof
    if a is None or not 0 < size <= 65536 or v.type.strip_typedefs().code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
        return read(v, name)
    try:
        raw = bytes(gdb.selected_inferior().read_memory(a, size))
    except gdb.error:
        return read(v, name)
    key = (a, name)
    known = contents.get(key)
    if known is not None and known[0] == raw:
        return dict(known[1])
    d = read(v, name)
    if self_contained(d):
        contents[key] = (raw, dict(d))
    else:
        contents.pop(key, None)
    return d


# ---- frames, globals, heap ----

visited = set()                 # (frame, line) pairs already stopped at: a loop's head declares again


# Arguments the compiler adds to constructors and destructors, never written by the learner.
HIDDEN_ARGUMENTS = {'__in_chrg', '__vtt_parm'}


def frame_vars(frame, line, innermost):
    """The frame's arguments, then its locals declared before `line` (or on it, when the innermost frame
    runs that line again)."""
    out = []
    statics = []
    seen = set()
    try:
        block = frame.block()
        key = (int(frame.read_register('rbp')), line)
    except (RuntimeError, gdb.error):
        return out, statics
    again = innermost and key in visited
    if innermost:
        visited.add(key)
    while block is not None:
        for sym in block:
            if not (sym.is_variable or sym.is_argument) or sym.name in seen or sym.name in HIDDEN_ARGUMENTS:
                continue
            if not sym.is_argument and (sym.line > line or (sym.line == line and not again)):
                continue
            seen.add(sym.name)
            try:
                item = read_cached(sym.value(frame), sym.name)
            except Exception as e:
                item = {'n': sym.name, 'v': '<%s>' % str(e)[:80]}
            if sym.is_argument:
                item['arg'] = 1
            if sym.addr_class == gdb.SYMBOL_LOC_STATIC:
                statics.append(item)
            else:
                out.append((0 if sym.is_argument else 1, sym.line, item))
        if block.function is not None:
            break
        block = block.superblock
    out.sort(key=lambda t: (t[0], t[1]))
    return [t[2] for t in out], statics


def frame_name(frame):
    f = frame.function()
    if f is not None:
        return f.print_name
    return frame.name() or '??'


def user_frames(frame):
    """The learner's frames from the innermost outwards, and how many there are."""
    shown = []
    total = 0
    f = frame
    while f is not None:
        sal = f.find_sal()
        if is_user(sal.symtab):
            total += 1
            if len(shown) < FRAMES_SHOWN:
                shown.append((f, sal.line))
            if f.name() == 'main':
                break       # what calls main is the C library's
        f = f.older()
    return shown, total


global_syms = None


def globals_list():
    global global_syms
    if global_syms is None:
        global_syms = []
        try:
            st = gdb.selected_frame().find_sal().symtab
            for block in (st.global_block(), st.static_block()):
                for sym in block:
                    if sym.is_variable and sym.symtab is not None and is_user(sym.symtab):
                        global_syms.append(sym)
        except Exception:
            global_syms = []
        global_syms.sort(key=lambda s: s.line)
    out = []
    for sym in global_syms:
        try:
            out.append(read(sym.value(), sym.name))
        except Exception:
            pass
    return out


heap_info = None
caller_user = {}


def heap_table():
    global heap_info
    if heap_info is None:
        try:
            heap_info = (int(gdb.parse_and_eval('(long)&kemo_heap')), int(gdb.parse_and_eval('(long)&kemo_heap_count')))
        except gdb.error:
            heap_info = (0, 0)
    base, count_at = heap_info
    if not base:
        return []
    inf = gdb.selected_inferior()
    count = struct.unpack('<Q', bytes(inf.read_memory(count_at, 8)))[0]
    if count == 0:
        return []
    raw = bytes(inf.read_memory(base, 32 * count))
    blocks = []
    for i in range(count):
        p, n, freed, caller = struct.unpack_from('<QQQQ', raw, 32 * i)
        mine = caller_user.get(caller)
        if mine is None:
            mine = is_user(gdb.find_pc_line(caller).symtab)
            caller_user[caller] = mine
        if mine:
            blocks.append({'a': p, 'size': n, 'freed': freed})
    return blocks


def block_contents(blocks):
    for b in blocks:
        if b['freed']:
            continue
        for p, target in pointer_targets.items():
            if b['a'] <= p < b['a'] + b['size']:
                t = target.strip_typedefs()
                size = t.sizeof or 1
                if t.code == gdb.TYPE_CODE_VOID:
                    continue
                count = (b['a'] + b['size'] - p) // size
                try:
                    start = gdb.Value(p).cast(target.pointer())
                    if count <= 1:
                        b['v'] = read(start.dereference(), '')
                    else:
                        items = [read((start + i).dereference(), str(i), 1) for i in range(min(count, MAX_ITEMS))]
                        b['v'] = {'k': 'array', 'e': items, 'size': count, 't': type_name(target)}
                    b['t'] = type_name(target)
                    b['at'] = p
                except Exception:
                    pass
                break


# ---- output and input ----

out_seen = 0


def new_output():
    global out_seen
    try:
        size = os.path.getsize('output.txt')
    except OSError:
        return ''
    if size <= out_seen:
        return ''
    with open('output.txt', 'rb') as f:
        f.seek(out_seen)
        data = f.read(min(size, MAX_OUTPUT + 1) - out_seen) if size > out_seen else b''
    out_seen += len(data)
    return data.decode('utf-8', 'replace')


HAS_INPUT = os.path.getsize('input.txt') > 0


def input_used():
    if not HAS_INPUT:
        return 0
    try:
        pid = gdb.selected_inferior().pid
        with open('/proc/%d/fdinfo/0' % pid) as f:
            for row in f:
                if row.startswith('pos:'):
                    return int(row.split()[1])
    except Exception:
        pass
    return 0


stdin_at = None


def stdin_at_end():
    """Whether the program's standard input hit its end (it asked for more than was prepared)."""
    global stdin_at
    try:
        if stdin_at is None:
            stdin_at = int(gdb.parse_and_eval('(long)&stdin'))
        inf = gdb.selected_inferior()
        fp = struct.unpack('<Q', bytes(inf.read_memory(stdin_at, 8)))[0]
        flags = struct.unpack('<i', bytes(inf.read_memory(fp, 4)))[0]
        return bool(flags & 0x10)
    except Exception:
        return False


# ---- stepping ----

state = {'signal': None, 'exit': None}


def on_stop(ev):
    if isinstance(ev, gdb.SignalEvent):
        state['signal'] = ev.stop_signal


def on_exit(ev):
    state['exit'] = ev.exit_code if hasattr(ev, 'exit_code') else 0


gdb.events.stop.connect(on_stop)
gdb.events.exited.connect(on_exit)


last_depth = 0
returned = []                   # what the last call that returned since the last step gave back


class ReturnCatcher(gdb.FinishBreakpoint):
    """Notes the value a call of the learner's returns, without stopping there."""

    def stop(self):
        try:
            value = self.return_value
            if value is not None:
                returned[:] = [read(value, 'return').get('v', '')]
        except Exception:
            pass
        return False

    def out_of_scope(self):
        pass


def catch_return(frame):
    try:
        function = frame.function()
        if function is not None and function.type.target().code != gdb.TYPE_CODE_VOID:
            ReturnCatcher(frame, internal=True)
    except (gdb.error, RuntimeError, ValueError, AttributeError):
        pass


def snapshot(line):
    pointer_targets.clear()
    frame = gdb.selected_frame()
    shown, depth = user_frames(frame)
    frames = []
    statics = []
    global last_depth
    if depth > last_depth and shown:
        # A new call: lines its frame runs are new to it, even where an earlier call's frame stood.
        rbp = int(shown[0][0].read_register('rbp'))
        for key in [k for k in visited if k[0] == rbp]:
            visited.discard(key)
        catch_return(shown[0][0])
    last_depth = depth
    for i, (f, fline) in enumerate(shown):
        vars_, st = frame_vars(f, fline, i == 0)
        statics.extend(st)
        frames.append({'fn': frame_name(f), 'line': fline, 'vars': vars_})
    glob = globals_list() + statics
    heap = heap_table()
    block_contents(heap)
    snap = {'line': line, 'depth': depth, 'frames': frames, 'globals': glob, 'heap': heap,
            'out': new_output(), 'in': input_used()}
    if returned:
        snap['ret'] = returned.pop()
    return snap, depth


def innermost_user_line():
    try:
        f = gdb.selected_frame()
        while f is not None:
            sal = f.find_sal()
            if is_user(sal.symtab):
                gdb.execute('select-frame %d' % frame_level(f), to_string=True)
                return sal.line
            f = f.older()
    except Exception:
        pass
    return 0


def frame_level(f):
    n = 0
    g = gdb.newest_frame()
    while g is not None and g != f:
        g = g.older()
        n += 1
    return n


started = None


def end(reason, line, **extra):
    d = {'end': reason, 'line': line, 'seconds': time.perf_counter() - started if started else 0}
    d.update(extra)
    emit(d)


def signal_end(sig):
    frames_text = []
    try:
        f = gdb.newest_frame()
        while f is not None:
            frames_text.append(f.name() or '')
            f = f.older()
    except Exception:
        pass
    line = innermost_user_line()
    try:
        snap, _ = snapshot(line)
    except Exception:
        snap = {'line': line, 'out': new_output()}
    joined = ' '.join(frames_text)
    if sig == 'SIGABRT' and ('__cxa_throw' in joined or 'terminate' in joined):
        reason = 'exception'
    else:
        reason = {'SIGSEGV': 'segv', 'SIGBUS': 'segv', 'SIGABRT': 'abort', 'SIGFPE': 'fpe',
                  'SIGXCPU': 'cpu', 'SIGKILL': 'cpu',
                  'SIGINT': 'linecpu', 'SIGXFSZ': 'output'}.get(sig, 'signal')
    snap['end'] = reason
    snap['signal'] = sig
    snap['seconds'] = time.perf_counter() - started if started else 0
    emit(snap)


source_lines = None


def written_by_learner(sym):
    """Whether a function of the learner's file is one the learner wrote: a constructor, destructor or
    assignment the compiler made for a class (its line is the class's, where its name is never called)
    is not."""
    global source_lines
    if source_lines is None:
        try:
            with open('source.txt', errors='replace') as f:
                source_lines = f.read().split('\n')
        except OSError:
            source_lines = []
    parts = sym.print_name.split('(')[0].split('<')[0].split('::')
    name = parts[-1]
    special = name.startswith('~') or name == 'operator=' or (len(parts) > 1 and name == parts[-2])
    if not special or not 0 < sym.line <= len(source_lines):
        return True
    return re.search(re.escape(name) + r'\s*\(', source_lines[sym.line - 1]) is not None


def break_on_functions():
    """A breakpoint on each of the learner's functions, so that stepping over a line stops in any of them."""
    try:
        st = gdb.selected_frame().find_sal().symtab
        names = set()
        for block in (st.global_block(), st.static_block()):
            for sym in block:
                if sym.is_function and sym.line > 0 and is_user(sym.symtab) and written_by_learner(sym):
                    names.add(sym.linkage_name)
        for name in sorted(names):
            gdb.Breakpoint(function=name, internal=True)
    except (gdb.error, RuntimeError, AttributeError):
        # Looking each function up by name is much quicker than matching every symbol, this the fallback.
        quiet('rbreak %s:.' % os.path.basename(SOURCE))


def main():
    global started
    quiet('file prog')
    quiet('tbreak main')
    try:
        quiet('run < input.txt > output.txt 2>&1')
    except gdb.error as e:
        end('start', 0, message=str(e))
        return
    if state['exit'] is not None:
        end('exit', 0, code=state['exit'], out=new_output())
        return
    break_on_functions()
    steps = 0
    last_line = 0
    marked = []
    while True:
        if state['exit'] is not None:
            end('exit', last_line, code=state['exit'], out=new_output())
            return
        if state['signal'] is not None:
            signal_end(state['signal'])
            return
        frame = gdb.selected_frame()
        sal = frame.find_sal()
        if not is_user(sal.symtab):
            # Inside library code (a callback's caller, or after main): back to the learner's code.
            older = frame.older()
            while older is not None and not is_user(older.find_sal().symtab):
                older = older.older()
            try:
                quiet('finish' if older is not None else 'continue')
            except gdb.error:
                quiet('continue')
            continue
        if frame.pc() != sal.pc and steps > 0 and frame.pc() not in marked:
            quiet('next')     # back in the middle of a line after a call: finish the line
            continue
        if started is None:
            started = time.perf_counter()
        if LINES_ONLY:
            snap, depth = {'line': sal.line}, 0
        else:
            snap, depth = snapshot(sal.line)
        reason = None
        if steps > 0 and stdin_at_end():
            reason = 'input'
        elif out_seen > MAX_OUTPUT:
            reason = 'output'
        elif depth > MAX_DEPTH:
            reason = 'depth'
        elif steps >= MAX_STEPS:
            reason = 'steps'
        if reason:
            snap['end'] = reason
            snap['seconds'] = time.perf_counter() - started
            snap['line'] = last_line or sal.line
            emit(snap)
            return
        emit(snap)
        steps += 1
        last_line = sal.line
        # A loop written on one line jumps back inside the line without leaving it: stop where it lands.
        marked = loop_targets(sal)
        marks = [gdb.Breakpoint('*0x%x' % pc, internal=True, temporary=True) for pc in marked]
        try:
            quiet('next')
        except gdb.error:
            pass
        for mark in marks:
            if mark.is_valid():
                mark.delete()


line_table = {}                 # symtab name -> sorted (pc, line) of its line table
loops = {}                      # (symtab name, line) -> addresses a jump inside the line goes back to


def loop_targets(sal):
    key = (sal.symtab.filename, sal.line)
    found = loops.get(key)
    if found is not None:
        return found
    table = line_table.get(key[0])
    if table is None:
        table = sorted((e.pc, e.line) for e in sal.symtab.linetable())
        line_table[key[0]] = table
    ranges = [(pc, table[i + 1][0]) for i, (pc, line) in enumerate(table[:-1]) if line == sal.line and table[i + 1][0] > pc]
    found = []
    arch = gdb.selected_frame().architecture()
    for start, stop in ranges:
        try:
            for insn in arch.disassemble(start, stop - 1):
                text = insn['asm']
                if not text.startswith('j'):
                    continue
                parts = text.split()
                if len(parts) < 2 or not parts[1].startswith('0x'):
                    continue
                target = int(parts[1], 16)
                if target <= insn['addr'] and any(a <= target < b for a, b in ranges) and target not in found:
                    found.append(target)
        except (gdb.error, ValueError):
            pass
    loops[key] = found
    return found


try:
    main()
except Exception as e:
    emit({'end': 'error', 'line': 0, 'message': str(e)[:300]})
record.close()
